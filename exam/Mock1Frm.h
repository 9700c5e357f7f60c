// TFrmMock1: not built yet; an empty window under its class name.
#pragma once

#include <QWidget>

class TFrmMock1 : public QWidget {
    Q_OBJECT
public:
    explicit TFrmMock1(QWidget* parent = nullptr);
    int ExamSubject = 0; // 0 subject one, 1 subject four
};
