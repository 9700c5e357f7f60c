// TFrmMock2: not built yet; an empty window under its class name.
#pragma once

#include <QWidget>

class TFrmMock2 : public QWidget {
    Q_OBJECT
public:
    explicit TFrmMock2(QWidget* parent = nullptr);
};
