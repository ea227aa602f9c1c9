import QtQuick
import Vellmoor

StatusRow {
    width: 170
    height: 36
    centered: true
}
