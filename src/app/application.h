// The application object: titles the program "DIV OZU Rerozeva" and catches every error that
// leaves an event handler, showing it in the default error report instead of ending the
// program.
#pragma once

#include <QApplication>

namespace vezaza {

inline constexpr const char *ApplicationTitleText = "DIV OZU Rerozeva";

class TVezazaApplication : public QApplication {
public:
  TVezazaApplication(int &argc, char **argv);
  bool notify(QObject *receiver, QEvent *event) override;
};

// Everything the program sets up before its main window: names, locale separators, tips,
// the program's folder, and the commands of the windows that exist.
void PrepareProgram();

} // namespace vezaza
