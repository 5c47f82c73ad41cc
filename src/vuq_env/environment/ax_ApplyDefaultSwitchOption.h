// The default switches of the current model's source and target systems,
// applied over an undecided default option.
#ifndef AX_APPLY_DEFAULT_SWITCH_OPTION_H
#define AX_APPLY_DEFAULT_SWITCH_OPTION_H

// 0; 2 / 3 when the source / target CAD id cannot be read; 5 when the source
// rules fail. Switches 200 to 206 (output and healing modes) are kept.
int ax_ApplyDefaultSwitchOption();

#endif
