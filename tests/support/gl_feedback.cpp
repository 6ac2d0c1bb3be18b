/*
 * Runs a drawing callback in GL feedback mode and walks the returned token stream to collect the
 * polygons the rasteriser received. Each token is followed by its vertices, three floats each in
 * GL_3D mode. Only polygon records are kept; the others are stepped over so the walk stays aligned
 * on the next token.
 */
#include "support/gl_feedback.h"

#include <gtest/gtest.h>

namespace qe::test {

std::vector<FeedbackPolygon> CaptureFeedback(const std::function<void()>& draw) {
  std::vector<GLfloat> buffer(1 << 20);
  glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
  glRenderMode(GL_FEEDBACK);
  draw();
  // Leaving feedback mode returns how many floats were written, or a negative count when the
  // buffer overflowed.
  const GLint used = glRenderMode(GL_RENDER);
  std::vector<FeedbackPolygon> polygons;
  EXPECT_GE(used, 0) << "feedback buffer overflow";
  for (GLint i = 0; i < used;) {
    const auto token = static_cast<GLint>(buffer[i++]);
    int vertices = 0;
    switch (token) {
      case GL_POLYGON_TOKEN:
        // A polygon token carries its own vertex count before the vertices.
        vertices = static_cast<int>(buffer[i++]);
        break;
      case GL_POINT_TOKEN:
      case GL_BITMAP_TOKEN:
      case GL_DRAW_PIXEL_TOKEN:
      case GL_COPY_PIXEL_TOKEN:
        vertices = 1;
        break;
      case GL_LINE_TOKEN:
      case GL_LINE_RESET_TOKEN:
        vertices = 2;
        break;
      case GL_PASS_THROUGH_TOKEN:
        // A pass-through token carries one value and no vertices.
        ++i;
        continue;
      default:
        ADD_FAILURE() << "unknown feedback token " << token;
        return polygons;
    }
    FeedbackPolygon polygon;
    for (int v = 0; v < vertices; ++v, i += 3)
      polygon.push_back({buffer[i], buffer[i + 1], buffer[i + 2]});
    if (token == GL_POLYGON_TOKEN) polygons.push_back(polygon);
  }
  return polygons;
}

}  // namespace qe::test
