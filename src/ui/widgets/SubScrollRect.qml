import QtQuick
import Vellmoor

// A row that scrolls inside a column that scrolls. Qt leaves a drag across a list's own direction to the list around it.
ScrollList {
    horizontal: true
}
