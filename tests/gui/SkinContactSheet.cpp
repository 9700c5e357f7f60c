// Makes the contact sheet of the ten skins from the real windows: run in a folder holding a bank,
// under a display (xvfb-run), with the output file as argument.
#include "app/MainFrm.h"
#include "app/OstrelApplication.h"
#include "app/Startup.h"
#include "core/settings/IniHelper.h"
#include "practice/Km1SpecialFrm.h"
#include "widgets/SideBar.h"
#include "widgets/Skins.h"
#include "widgets/WindowRegistry.h"

#include <QPainter>

namespace {
QImage shot(int value) {
    WriteIniString(kIniSection, QStringLiteral("Skin"), QString::number(value));
    FrmMain->ApplySkin();
    QApplication::processEvents();
    QImage main = FrmMain->grab().toImage();
    QImage selector = FrmKm1Special->grab().toImage();
    QPainter p(&main);
    p.drawImage(main.width() - selector.width() - 20, main.height() - selector.height() - 20, selector);
    p.setPen(QPen(Qt::black, 2));
    p.drawRect(main.width() - selector.width() - 21, main.height() - selector.height() - 21,
               selector.width() + 1, selector.height() + 1);
    return main.scaled(main.width() / 2, main.height() / 2, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
} // namespace

int main(int argc, char** argv) {
    OstrelApplication app(argc, argv);
    if (argc < 2)
        return 2;
    WriteIniString(kIniSection, QStringLiteral("Car"), QStringLiteral("1"));
    CreateAllWindows();
    ShowMainWindow();
    FrmMain->showNormal();
    FrmMain->resize(1000, 700);
    for (int item : {0, 2, 8})
        FrmMain->findChild<SideBar*>(QStringLiteral("sFrameBar1"))->setOpen(item, true);
    FrmKm1Special->show();
    QApplication::processEvents();
    QList<QImage> shots;
    for (int value = 1; value <= 10; ++value)
        shots << shot(value);
    const QSize cell = shots.first().size() + QSize(10, 34);
    QImage sheet(cell.width() * 2, cell.height() * 5, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    QFont font;
    font.setPixelSize(18);
    p.setFont(font);
    for (int i = 0; i < shots.size(); ++i) {
        const QPoint at((i % 2) * cell.width() + 5, (i / 2) * cell.height());
        p.setPen(Qt::black);
        p.drawText(QRect(at, QSize(cell.width(), 30)), Qt::AlignVCenter,
                   SkinThemes().at(i).entry + QStringLiteral("  —  ") + SkinThemes().at(i).name);
        p.drawImage(at + QPoint(0, 30), shots[i]);
    }
    p.end();
    return sheet.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
