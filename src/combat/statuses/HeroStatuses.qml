import QtQuick
import Vellmoor

StatusRow {
    width: 410
    height: 44
    iconSize: 42
    isPlayer: true
}
