// What the environment overrides of switches need from the defaults: the
// current model's CAD ids and the settings of the healing modes and the
// target-specific conversion switches.
#ifndef AX_SWITCH_ENV_SERVICES_H
#define AX_SWITCH_ENV_SERVICES_H

// Installs them for ax_SetSwitchByEnvironment; kernel initialisation calls
// it. Installing again changes nothing.
void ax_InstallSwitchEnvServices();

#endif
