import QtQuick
import Vellmoor

// Short outlined text: amounts, names and anything over a picture.
Label {
    size: Theme.captionSize
    color: Theme.cream
}
