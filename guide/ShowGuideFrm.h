// TFrmShowGuide: the guide window, showing one article of a guide table at a time.
#pragma once

#include "core/store/GuideArticle.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QWidget>

class TFrmShowGuide : public QWidget {
    Q_OBJECT
  public:
    explicit TFrmShowGuide(QWidget* parent = nullptr);
    // Shows `article`, or "没有该文章！" and an empty text for none.
    void ShowArticle(const std::optional<GuideArticle>& article);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QLabel* lblTitle;
    QPlainTextEdit* memContent;
};

// Loads article `id` (decimal text) of guide table `table` into the window; does not show it.
// An id that is not a number, or has no row, shows "没有该文章！"; a failing query changes nothing.
void ShowGuideArticle(TFrmShowGuide* window, const QString& id, const QString& table);

// Loads the article into the one guide window and shows it without blocking.
void OpenGuideArticle(int id, const QString& table);
