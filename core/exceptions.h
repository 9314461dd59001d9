// The exception family of the math routines. Every instance carries the same text.
#pragma once

#include <string>

namespace core {

class Exception {
 public:
  Exception();
  virtual ~Exception();
  std::string message;
};

}  // namespace core

class MathException : public core::Exception {};
class MatrixException : public MathException {};
class SingularMatrix3DException : public MatrixException {};

struct Vector3D;

class VectorInFocusException : public MatrixException {
 public:
  // The point and the matrix entries are handed to the message step, which ignores them.
  VectorInFocusException(const Vector3D& point, const float entries[16], int code);
};
