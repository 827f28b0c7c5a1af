# The form's portrait, drawn when the tool is built.
toolbox_held_pictures(${name})
