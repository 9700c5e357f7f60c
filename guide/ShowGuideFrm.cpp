#include "guide/ShowGuideFrm.h"

#include "widgets/Controls.h"
#include "widgets/ScreenFit.h"
#include "widgets/WindowRegistry.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

QFont pixelFont(int pixels) {
    QFont font;
    font.setPixelSize(pixels);
    return font;
}

void centreOnScreen(QWidget* window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

} // namespace

TFrmShowGuide::TFrmShowGuide(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("TFrmShowGuide"));
    CloseOnEscape(this);
    setWindowTitle(QStringLiteral("Ostrel驾考"));
    resize(784, 662);
    MarkAdaptsToSize(this);
    lblTitle = new QLabel(QStringLiteral("标题"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setFont(pixelFont(21));
    lblTitle->setAlignment(Qt::AlignCenter);
    memContent = new QPlainTextEdit(QStringLiteral("内容"), this);
    memContent->setObjectName(QStringLiteral("memContent"));
    memContent->setReadOnly(true);
    memContent->setFont(pixelFont(16));
    memContent->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memContent->setProperty("paper", true); // white reading paper, black in the high-contrast skin
    centreOnScreen(this);
}

void TFrmShowGuide::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    lblTitle->setGeometry(8, 8, width() - 16, 36);
    memContent->setGeometry(8, 52, width() - 16, height() - 60);
}

void TFrmShowGuide::ShowArticle(const std::optional<GuideArticle>& article) {
    memContent->clear();
    if (!article) {
        lblTitle->setText(QStringLiteral("没有该文章！"));
        return;
    }
    lblTitle->setText(article->title);
    QString content = article->content;
    content.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    memContent->setPlainText(content);
}

void ShowGuideArticle(TFrmShowGuide* window, const QString& id, const QString& table) {
    window->ShowArticle(ReadGuideArticle(table, id));
}

void OpenGuideArticle(int id, const QString& table) {
    ShowGuideArticle(FrmShowGuide, QString::number(id), table);
    FrmShowGuide->show();
    FrmShowGuide->activateWindow();
}
