#pragma once

#include "formats/in4/LoadingIn4.h"
#include "formats/xml/XmlReadOptions.h"

// What the exchange-file readers take from the settings, read once at the start of each
// load; the projects they make get the program's context.
namespace ReaderOptions {

LoadingIn4::Options in4();
XmlReadOptions xml();

}  // namespace ReaderOptions
