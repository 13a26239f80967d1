CREATE TABLE facp (Numdoc INTEGER, DateDoc TEXT, DateNum INTEGER, Codeclient INTEGER, CodeProd INTEGER, Um TEXT, Qte INTEGER, Pu INTEGER, Mnt INTEGER, ht INTEGER, taux INTEGER, tva INTEGER, timbre INTEGER, ttc INTEGER, modep TEXT);
CREATE INDEX facp_numdoc_prod ON facp (Numdoc, CodeProd);
CREATE INDEX facp_calendar ON facp ((substr(DateDoc,1,2)+31*substr(DateDoc,4,2)+372*substr(DateDoc,-4)), Numdoc);
CREATE INDEX facp_client ON facp (Codeclient);
CREATE INDEX facp_prod ON facp (CodeProd);
