#pragma once
// The form's colour swatch as a plain widget: the form-only window measures
// the form, not the program's code.
#include <QWidget>

namespace horalo {

class Farbfeld : public QWidget {
public:
    using QWidget::QWidget;
};

}  // namespace horalo
