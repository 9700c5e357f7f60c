// TFrmSubmit: not built yet; an empty window under its class name.
#pragma once

#include <QWidget>

class TFrmSubmit : public QWidget {
    Q_OBJECT
public:
    explicit TFrmSubmit(QWidget* parent = nullptr);
};
