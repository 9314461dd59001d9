/*
 * The base constructor sets the message, so the derived classes add no text.
 */
#include "exceptions.h"

namespace core {

Exception::Exception() : message("Resource string not implemented") {}
Exception::~Exception() = default;

}  // namespace core

VectorInFocusException::VectorInFocusException(const Vector3D&, const float*, int) {}
