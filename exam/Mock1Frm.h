// TFrmMock1: not built yet; an empty window under its class name.
#pragma once

#include <QWidget>

class TFrmMock1 : public QWidget {
    Q_OBJECT
public:
    explicit TFrmMock1(QWidget* parent = nullptr);
};
