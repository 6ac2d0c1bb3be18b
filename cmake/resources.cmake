# Generates the shipped resources beside the executable. Filled in by the resource generator.
add_custom_target(resources ALL)
