// A part written as a component file of its own: the package of the body's
// component, which the component-file readers take back as one part.
#ifndef AX_WRITE_BODY_COMPONENT_FILE_H
#define AX_WRITE_BODY_COMPONENT_FILE_H

#include "hdr/ax_ElementRecord.h"

// The body's component written into a new name beside the path (made
// exclusively, mode 0600), then renamed onto it, so that the path holds
// either the old file or the whole new one. The model's product id must be
// valid. 0; 1 a null argument; 99 a
// failed step (nothing new is left beside the path).
int ax_WriteBodyComponentFile(_AX_BODY* pzBody, const char* acFileName);

#endif
