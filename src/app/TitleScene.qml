import QtQuick
import Vellmoor

View {
}
