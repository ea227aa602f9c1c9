import QtQuick
import Vellmoor

// A hero's portrait with the worlds that it has completed.
HeroIconHighscoreGraphics {
    width: 52
    height: 52
    highscoreText: worlds.label
    heroIcon: portrait.picture

    Portrait { id: portrait; size: 52 }
    Badge { id: worlds; tone: Theme.purple }
}
