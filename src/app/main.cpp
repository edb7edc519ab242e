// The program: the application object, then the main window, then the message loop until
// the main window closes.
#include "analysis/pdfmainform.h"
#include "app/application.h"

int main(int argc, char **argv) {
  vezaza::TVezazaApplication app(argc, argv);
  vezaza::PrepareProgram();
  vezaza::TPDFMainForm window;
  window.show();
  return app.exec();
}
