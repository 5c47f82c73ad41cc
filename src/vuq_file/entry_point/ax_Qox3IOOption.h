// The input/output option attribute (type 30000) of a format-3 model: the
// seventeen geometry-writing switches, one integer property per switch
// named by the switch, on the model's format-3 attribute owner. Only the
// first attribute of the type counts.
#ifndef AX_QOX3_IO_OPTION_H
#define AX_QOX3_IO_OPTION_H

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmAttribute;
}

enum : int { AX_QOX3_IO_OPTION_ATTRIBUTE_TYPE = 30000 };

// The attribute, or null when there is none. 0 or 99 ("ppzIOOption != 0").
int ax_GetQox3IOOptionFromAxModel(mox::KxmSmartPtr<mox::KxmAttribute>* ppzIOOption);
// Makes sure the attribute exists and writes the current switches into it;
// the output (may be null) receives it. 0 or 99.
int ax_CreateQox3IOOptionFromAxModel(mox::KxmSmartPtr<mox::KxmAttribute>* ppzIOOption);
// Sets the switches from the attribute, a missing property giving 0. 99
// with no switch changed when the model has no attribute.
int ax_CnvQox3IOOptionV2ToV3();

#endif
