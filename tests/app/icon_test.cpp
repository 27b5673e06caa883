#include "app/icon.h"

#include <QtTest>

class IconTest : public QObject {
    Q_OBJECT

  private slots:
    // Both renders come from the program's resources, so the windows never go without.
    void bothSizesAreCompiledIn() {
        const QIcon icon = app::ApplicationIcon();
        const QList<QSize> sizes = icon.availableSizes();
        QVERIFY(sizes.contains(QSize(48, 48)));
        QVERIFY(sizes.contains(QSize(256, 256)));
        for (int size : {48, 256}) {
            const QImage image = icon.pixmap(size, size).toImage();
            QCOMPARE(image.size(), QSize(size, size));
            // The tile's amethyst: more blue than green in the middle of the icon.
            const QColor middle = image.pixelColor(size / 2, size / 3);
            QVERIFY(middle.alpha() == 255 && middle.blue() > middle.green());
        }
    }

    // A size between the renders is drawn from the next larger one, and a disabled item's
    // picture is greyed as the style greys any picture.
    void otherSizesAndDisabled() {
        const QIcon icon = app::ApplicationIcon();
        const QImage scaled = icon.pixmap(64, 64).toImage();
        QCOMPARE(scaled.size(), QSize(64, 64));
        const QColor middle = scaled.pixelColor(32, 21);
        QVERIFY(middle.blue() > middle.green());
        const QImage grey = icon.pixmap(48, 48, QIcon::Disabled).toImage();
        const QColor disabled = grey.pixelColor(24, 16);
        QVERIFY(disabled.hsvSaturation() <
                icon.pixmap(48, 48).toImage().pixelColor(24, 16).hsvSaturation());
    }
};

QTEST_MAIN(IconTest)
#include "icon_test.moc"
