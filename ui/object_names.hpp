#pragma once
// The window's widgets carry the name of the member that holds them, so that the tests,
// the screenshot tool and the benchmarks find them by name and the pages keep their
// widgets to themselves.
#include <QObject>

namespace ui {

template <class Object>
Object* named(Object* object, const char* name) {
  object->setObjectName(QString::fromLatin1(name));
  return object;
}

// The descendant of that name and type. None is a fault of the program (a widget renamed
// without its lookups), which ends with the name.
template <class Object>
Object* namedChild(const QObject* parent, const char* name) {
  auto* child = parent->findChild<Object*>(QString::fromLatin1(name));
  if (!child)
    qFatal("%s has no %s named \"%s\"", parent->metaObject()->className(), Object::staticMetaObject.className(), name);
  return child;
}

}  // namespace ui
