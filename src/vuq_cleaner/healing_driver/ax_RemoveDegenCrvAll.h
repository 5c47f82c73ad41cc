// The degenerate curves of every loaded body of the current model removed.
#ifndef AX_REMOVE_DEGEN_CRV_ALL_H
#define AX_REMOVE_DEGEN_CRV_ALL_H

// st_RemoveDegenCrvInBody on every loaded body, error mode 0: the walk's code.
int ax_RemoveDegenCrvAll();

#endif
