// TFrmKm1Special: not built yet; an empty window under its class name.
#pragma once

#include <QWidget>

class TFrmKm1Special : public QWidget {
    Q_OBJECT
public:
    explicit TFrmKm1Special(QWidget* parent = nullptr);
};
