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
};

QTEST_MAIN(IconTest)
#include "icon_test.moc"
