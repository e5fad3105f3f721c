// The script half of ScriptBridge. Its objects complain about a name they do not have, so that a misspelt value,
// field or action in a template is a warning rather than a silent `undefined`.
(function () {
    function complain(owner, name) {
        const caller = new Error().stack.split("\n").find(line => line.includes(".qml")) || "";
        console.warn(`${caller}: ${owner} has no '${name}'`);
    }

    function strictPrototype(owner) {
        return new Proxy({}, {
            get(target, name) {
                if (typeof name === "string" && !(name in target)) {
                    complain(owner, name);
                }
                return target[name];
            }
        });
    }

    const prototypes = { row: strictPrototype("row"), Theme: strictPrototype("Theme") };

    return {
        seal: (object, owner) => Object.setPrototypeOf(object, prototypes[owner]),

        action: handle => (...parameters) => handle.run(parameters),

        translator: ui => (key, ...parameters) => ui.translate(key, parameters, ui.languageRevision),

        view: (values, owner) => new Proxy({}, {
            get(target, name) {
                if (typeof name !== "string" || name in target) {
                    return target[name];
                }
                const value = values[name];
                if (value === undefined) {
                    complain(owner, name);
                }
                return value;
            },
            set(target, name, value) {
                if (values[name] === undefined) {
                    complain(owner, name);
                }
                values[name] = value;
                return true;
            }
        })
    };
})()
