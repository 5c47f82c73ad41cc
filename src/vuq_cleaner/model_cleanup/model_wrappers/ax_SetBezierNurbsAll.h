// The edge curves of every loaded body put into Bezier form.
#ifndef AX_SET_BEZIER_NURBS_ALL_H
#define AX_SET_BEZIER_NURBS_ALL_H

// ax_SetBezierNurbsInBody(body, iValue) on every loaded body of the current
// model, error mode 0; the walk's code.
int ax_SetBezierNurbsAll(int iValue);

#endif
