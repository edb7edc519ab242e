// What a screen reader finds in a window: its accessibility tree, walked as assistive
// technology walks it.
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QStringList>
#include <QWidget>

namespace vezaza::test {

namespace accessibility_detail {

inline void Walk(QAccessibleInterface *node, QStringList &unnamed, int depth) {
  if (!node || depth > 64)
    return;
  const QAccessible::State state = node->state();
  if (state.focusable && !state.invisible && node->text(QAccessible::Name).trimmed().isEmpty()) {
    QObject *object = node->object();
    unnamed << QStringLiteral("%1 \"%2\"")
                   .arg(object ? QString::fromLatin1(object->metaObject()->className())
                               : QStringLiteral("?"),
                        object ? object->objectName() : QString());
  }
  for (int i = 0; i < node->childCount(); ++i)
    Walk(node->child(i), unnamed, depth + 1);
}

} // namespace accessibility_detail

// The focusable, visible controls of the window that a screen reader could not name.
inline QStringList UnnamedControls(QWidget *window) {
  QStringList unnamed;
  accessibility_detail::Walk(QAccessible::queryAccessibleInterface(window), unnamed, 0);
  return unnamed;
}

} // namespace vezaza::test
