# The form's two fixed pictures, drawn when the tool is built.
toolbox_held_pictures(${name})
