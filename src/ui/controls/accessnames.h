// Names for screen readers. A control is named by the caption it shows, read as words
// ("Mean (mu)", "P of X less than or equal to A"), and described by its hint; a control
// with no caption of its own (an icon button, say) is named by its hint.
#pragma once

#include <QString>

class QWidget;

namespace vezaza {

// A caption as a screen reader should say it: accelerator marks and a closing colon dropped,
// the math symbols read as words, "P(…)" read as "P of …".
QString SpokenCaption(const QString &shown);

// Names the control by the caption (as shown, symbols and all).
void SetSpokenName(QWidget *control, const QString &caption);

// Tells screen readers that the control now reads `text` (a new answer, say), even when the
// text is the same as before.
void Announce(QWidget *control, const QString &text);

// From now on, every window, as it is shown, gives each of its focusable controls that has
// neither a name nor a caption of its own the first line of its hint as its name.
void InstallAccessibleNames();

} // namespace vezaza
