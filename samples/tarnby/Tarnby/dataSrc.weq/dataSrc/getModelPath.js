// The editor's model paths are relative to the work folder, with "//" between the parts.
function getModelPath() { return ORV3D.modelPath; }
