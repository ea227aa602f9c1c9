import QtQuick
import Vellmoor

CombatTooltipGraphics {
    width: 540
    height: 960
    panelRoot: closeTooltip
    combatToolTipAnimator: animator
    closeCombatTooltip: closeTooltip
    enemyStatusTooltip: enemyStatus
    enemyTellingTooltip: enemyTelling
    playerStatusTooltip: playerStatus
    playerEmblemTooltip: playerEmblem

    // Each holder lies clear of what it explains.
    Button {
        id: closeTooltip
        width: 540
        height: 960
        visible: false

        Rectangle { anchors.fill: parent; color: "#66120c19" }
        Item {
            id: holders

            TooltipInfo { id: enemyStatus; y: 130 }
            TooltipInfo { id: enemyTelling; y: 440 }
            TooltipInfo { id: playerStatus; y: 520 - height }
            TooltipInfo { id: playerEmblem; y: 130 }
        }
    }
    Animator {
        id: animator

        Clip {
            name: "CT_Enemy_in"
            length: 0.18
            Track { target: closeTooltip; property: "opacity"; keys: [0, 0, 0.7, 1] }
            Track { target: holders; property: "y"; keys: [0, -30, 1, 0]; ease: Easing.OutBack }
        }
        Clip {
            name: "CT_Player_in"
            length: 0.18
            Track { target: closeTooltip; property: "opacity"; keys: [0, 0, 0.7, 1] }
            Track { target: holders; property: "y"; keys: [0, 30, 1, 0]; ease: Easing.OutBack }
        }
        Clip {
            name: "CT_Enemy_out"
            length: 0.12
            Track { target: closeTooltip; property: "opacity"; keys: [0, 1, 1, 0] }
            Track { target: holders; property: "y"; keys: [0, 0, 1, -20] }
        }
        Clip {
            name: "CT_Player_out"
            length: 0.12
            Track { target: closeTooltip; property: "opacity"; keys: [0, 1, 1, 0] }
            Track { target: holders; property: "y"; keys: [0, 0, 1, 20] }
        }
    }
}
