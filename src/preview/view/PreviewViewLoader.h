#pragma once

#include <QString>

class PreviewView;
class QWidget;

// Loads the preview engine from its library file and makes a view with it. Never fails: when the library is missing or
// unusable, the view returned says so in Czech in its place, and the rest of
// the window works on.
PreviewView *createPreviewView(const QString &libraryPath, QWidget *parent);
