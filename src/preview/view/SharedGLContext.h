#pragma once

// Qt WebEngine draws through a global OpenGL context that its views' contexts
// share. Linked into the program, it has Qt make that context while the
// application object is built, so every start pays for OpenGL; loaded later,
// it finds none and crashes on first use. This makes the context the way the
// engine would, once; run it before the engine's library is loaded, which then
// finds the context and raises no warning. Needs a QGuiApplication; safe to
// call again.
void prepareSharedGLContext();
