// The editor's inspector: a panel with the current colour and model, and the two pickers.
ORV3D.inspector = true;
