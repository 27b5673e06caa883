#pragma once
// Single-line edit field whose Change signal fires on every change of its text,
// typed or set by the program; Clear() counts as a change even on an empty field.

#include <QLineEdit>

namespace platform {

class TEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit TEdit(QWidget *parent = nullptr);

    QString Text() const { return text(); }
    void SetText(const QString &value) { setText(value); }
    void Clear();

  signals:
    void Change();
};

} // namespace platform
