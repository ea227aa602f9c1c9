import QtQuick
import Vellmoor

GameInitializationGraphics {
}
