/*
 * Builds clamped colours and positional points, and keeps a GL light's recorded fields in step
 * with the GL: each setter stores its value in the object, then hands that stored array to
 * glLightfv.
 */
#include "engine/light.h"

#include <GL/gl.h>

namespace qe {

namespace {

float Clamp01(float v) {
  if (v > 1) return 1;
  if (v >= 0) return v;
  return 0;  // below 0, and not-a-number (every comparison with it is false)
}

}  // namespace

TColorRGBA ColorRGBA(float r, float g, float b, float a) {
  return {Clamp01(r), Clamp01(g), Clamp01(b), Clamp01(a)};
}

TVector4f PointXYZ(float x, float y, float z) {
  return {x, y, z, 1};
}

TCGLight::TCGLight(int lightId) : LightId(lightId) {}

void TCGLight::Enable() {
  glEnable(GL_LIGHTING);
  // LightId goes straight to glEnable and glLightfv as the GL enum, so it must be a GL_LIGHTi
  // value.
  glEnable(static_cast<GLenum>(LightId));
}

void TCGLight::SetDiffuse(const TColorRGBA& rgba) {
  Diffuse = rgba;
  glLightfv(static_cast<GLenum>(LightId), GL_DIFFUSE, Diffuse.data());
}

void TCGLight::SetPosition(const TVector4f& xyzw) {
  Position = xyzw;
  glLightfv(static_cast<GLenum>(LightId), GL_POSITION, Position.data());
}

}  // namespace qe
