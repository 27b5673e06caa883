#pragma once
// The marker pair of a schedule-producing window: "mod" while its results (first
// marker) or its shown schedule (second marker) are out of date with the inputs.
// The state lives in a OutOfDateMarker; its invisible label only shows it.

#include <QLabel>

class OutOfDateMarker {
  public:
    enum class State { Design, Modified, Current };

    // The label keeps its design caption until the marker is first set.
    void Attach(QLabel *label) {
        label_ = label;
        design_ = label->text();
    }
    State state() const { return state_; }
    bool IsModified() const { return state_ == State::Modified; }
    bool IsCurrent() const { return state_ == State::Current; }
    void SetModified() { Set(State::Modified); }
    void SetCurrent() { Set(State::Current); }
    // Puts back a state taken before.
    void Restore(State state) { Set(state); }

  private:
    void Set(State state) {
        state_ = state;
        if (!label_) return;
        if (state == State::Modified)
            label_->setText(QStringLiteral("mod"));
        else if (state == State::Design)
            label_->setText(design_);
        else
            label_->clear();
    }
    QLabel *label_ = nullptr;
    QString design_;
    State state_ = State::Design;
};
