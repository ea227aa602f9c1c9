import QtQuick
import Vellmoor

// How the player likes the game, in three answers.
RatingPopupGraphics {
    frame: frame
    ratingBadButton: bad
    ratingMidButton: mid
    ratingGoodButton: good

    DialogFrame {
        id: frame
        objectName: "ratingFrame"
        titleKey: "rating.title"

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120
            height: 120
            source: "rating/art/heart"
        }
        Body { width: parent.width; height: 56; key: "rating.question"; size: 22 }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16

            RatingAnswerButton { id: bad; objectName: "ratingBadButton"; tone: Theme.red; icon: "rating/art/bad"; key: "rating.bad" }
            RatingAnswerButton { id: mid; objectName: "ratingMidButton"; tone: Theme.blue; icon: "rating/art/mid"; key: "rating.mid" }
            RatingAnswerButton { id: good; objectName: "ratingGoodButton"; tone: Theme.green; icon: "rating/art/good"; key: "rating.good" }
        }
    }
}
