// TFrmMock0: not built yet; an empty window under its class name.
#pragma once

#include <QWidget>

class TFrmMock0 : public QWidget {
    Q_OBJECT
public:
    explicit TFrmMock0(QWidget* parent = nullptr);
};
