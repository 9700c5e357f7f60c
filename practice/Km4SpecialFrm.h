// TFrmKm4Special: not built yet; an empty window under its class name.
#pragma once

#include <QWidget>

class TFrmKm4Special : public QWidget {
    Q_OBJECT
public:
    explicit TFrmKm4Special(QWidget* parent = nullptr);
};
