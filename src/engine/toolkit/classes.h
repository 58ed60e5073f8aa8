// A level's registration table: each row binds one class, made with its arguments, to its art
// symbol. make<T>(args...) is the factory of a class that takes constructor arguments (a
// member's DialSpec, a copy's variant), so one class serves every symbol that shares its steps.
#pragma once
#include <initializer_list>
#include <memory>
#include <string>

#include "stage/classes.h"

namespace engine {

struct ClassRow {
  const char* symbol;
  stage::Classes::Factory make;
};

template <class T, class... A>
stage::Classes::Factory make(A... args) {
  return [=] { return std::make_shared<T>(args...); };
}

inline void registerRows(stage::Classes& classes, const std::string& library,
                         std::initializer_list<ClassRow> rows) {
  for (const ClassRow& r : rows) classes.addFactory(r.symbol, library, r.make);
}

}  // namespace engine
