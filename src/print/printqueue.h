// What the print system itself says about a printer queue and about the job last handed to
// it. Qt's print support passes a finished job to the print system without looking at the
// answer, so a queue that refuses jobs, or a job the system turns down (more copies than it
// allows), would print nothing and say nothing. These ask the system (CUPS, through its shared
// library, the one Qt's print support uses) directly. Where there is no such library both
// answer "nothing known", and printing relies on what Qt reports.
#pragma once

#include <QString>

namespace vezaza {

// Empty when the queue takes jobs, or when the print system cannot be asked; otherwise why
// it takes none, in the print system's words. Asking also clears the system's answer to
// earlier requests of this thread, so LastJobRefusal then speaks of the next job only.
QString QueueRefusal(const QString &printerName);

// Empty when the print system accepted the last request of this thread (or cannot be
// asked); otherwise its reason for refusing it.
QString LastJobRefusal();

} // namespace vezaza
