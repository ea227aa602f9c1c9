import QtQuick
import Vellmoor

EnemySlotGraphics {}
