#pragma once
// The help window as other windows open it.

class HelpWindow { // implemented by TMemoForm
  public:
    // Shows the program description and brings it to the front.
    virtual void ShowHelp() = 0;

  protected:
    ~HelpWindow() = default;
};
