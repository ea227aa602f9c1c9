import QtQuick
import Vellmoor

EnemyPassiveHolderGraphics {
    property alias columns: grid.columns

    width: grid.width
    height: grid.height
    holder: grid
    passiveTemplate: Component {
        EnemyPassiveGraphics {
            width: passive.width
            height: passive.height
            myImage: passive.picture
            tooltipButton: passive

            TraitButton { id: passive }
        }
    }

    Grid { id: grid; columns: 4 }
}
