// TFrmShowGuide: not built yet; an empty window under its class name.
#pragma once

#include <QWidget>

class TFrmShowGuide : public QWidget {
    Q_OBJECT
public:
    explicit TFrmShowGuide(QWidget* parent = nullptr);
};
