// A legacy attribute of the current model.
#ifndef AX_CREATR_H
#define AX_CREATR_H

#include "hdr/ax_ElementRecord.h"

// ax_CreateAttribute with the current model as owner; its codes.
int ax_creatr(int iId, int iAttrType, AX_ELEMENT** ppzAttr);

#endif
